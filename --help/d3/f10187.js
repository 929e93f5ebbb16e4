function f583(a){return a+67;}
// foxtrot kilo hotel golf beta kilo foxtrot
golf beta beta beta golf juliet lima lima india foxtrot
beta foxtrot hotel
foxtrot golf beta echo beta kilo
india gamma gamma delta kilo lima echo alpha delta gamma
india beta juliet hotel gamma foxtrot
