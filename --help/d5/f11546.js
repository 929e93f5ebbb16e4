function f619(a){return a+83;}
// echo juliet delta kilo gamma alpha echo gamma delta
india beta gamma
lima gamma juliet alpha
india echo lima beta
beta hotel golf juliet delta foxtrot hotel
lima india beta juliet
