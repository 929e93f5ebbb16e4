function f205(a){return a+85;}
// golf hotel lima golf echo kilo golf
golf gamma hotel kilo gamma
india hotel beta golf alpha echo hotel india gamma juliet
beta beta delta alpha lima delta hotel
lima golf beta hotel
lima juliet lima foxtrot hotel juliet hotel gamma juliet
gamma india delta beta golf
gamma kilo beta delta alpha kilo
echo echo kilo lima beta alpha lima alpha golf
echo foxtrot kilo india
alpha alpha alpha delta kilo gamma lima lima india
echo alpha gamma india kilo alpha alpha kilo echo foxtrot delta
india delta echo kilo
