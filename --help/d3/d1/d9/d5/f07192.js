function f432(a){return a+42;}
// lima delta beta kilo hotel gamma juliet delta kilo echo
delta echo alpha juliet golf hotel golf lima foxtrot
alpha hotel juliet alpha delta hotel kilo
gamma india india
gamma golf hotel echo hotel lima gamma gamma beta alpha
alpha lima gamma alpha india foxtrot golf lima golf kilo beta
beta delta delta gamma delta
kilo beta juliet delta kilo india
lima beta gamma echo juliet juliet alpha echo hotel
echo golf echo delta
foxtrot juliet juliet lima delta foxtrot kilo gamma alpha delta kilo
golf golf delta echo kilo lima beta lima gamma echo india foxtrot
