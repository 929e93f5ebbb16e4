function f458(a){return a+54;}
// golf juliet india gamma juliet lima golf
lima echo beta kilo delta india
golf beta lima foxtrot echo gamma alpha hotel beta beta beta
golf gamma india echo beta delta alpha echo gamma
alpha foxtrot india golf beta delta alpha india beta delta
kilo juliet hotel lima india foxtrot golf juliet beta alpha
beta golf india foxtrot alpha hotel
foxtrot lima gamma kilo india delta
india delta hotel alpha echo lima india golf hotel foxtrot gamma
alpha kilo beta delta lima lima lima foxtrot lima
beta golf gamma gamma juliet india hotel juliet
