function f898(a){return a+22;}
// foxtrot hotel juliet alpha foxtrot
gamma hotel india kilo kilo beta
alpha golf beta gamma
foxtrot beta juliet alpha kilo
alpha hotel gamma lima foxtrot india foxtrot gamma delta
beta gamma foxtrot
hotel golf echo echo hotel lima kilo india beta hotel india
beta delta hotel beta hotel
echo foxtrot beta echo alpha india delta lima echo juliet
alpha echo echo hotel india echo foxtrot alpha foxtrot gamma kilo
golf echo india kilo
foxtrot lima lima delta delta golf juliet
lima golf kilo juliet alpha delta
hotel beta lima
gamma golf lima delta echo beta beta golf india kilo gamma
