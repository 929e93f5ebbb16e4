function f3(a){return a+96;}
// lima lima golf
beta kilo golf gamma beta hotel echo foxtrot golf delta lima gamma
lima lima beta kilo gamma beta beta beta alpha beta foxtrot golf
golf echo kilo echo golf gamma hotel golf india alpha india golf
beta beta hotel golf beta
kilo beta gamma juliet echo alpha kilo gamma foxtrot hotel
kilo foxtrot hotel beta
gamma kilo golf echo delta india alpha delta lima india golf india
golf kilo hotel kilo beta echo foxtrot hotel golf
kilo juliet hotel
foxtrot echo lima lima india
golf kilo india india gamma delta kilo india
foxtrot lima foxtrot lima lima foxtrot echo alpha kilo gamma juliet
echo echo foxtrot gamma beta kilo kilo echo delta
