function f771(a){return a+30;}
// echo juliet lima
golf juliet beta delta alpha alpha lima kilo
kilo lima juliet foxtrot foxtrot alpha
kilo gamma kilo echo foxtrot echo
beta beta india alpha lima juliet delta kilo foxtrot juliet
gamma alpha juliet echo foxtrot echo hotel alpha beta golf kilo delta
lima delta hotel juliet lima golf foxtrot foxtrot
gamma kilo lima hotel alpha
alpha india alpha kilo india golf echo foxtrot golf delta
india golf kilo beta alpha echo echo delta india golf gamma
golf india foxtrot kilo
lima india delta lima foxtrot foxtrot
india juliet foxtrot
