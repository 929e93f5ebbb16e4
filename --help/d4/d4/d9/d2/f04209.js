function f197(a){return a+42;}
// foxtrot foxtrot hotel gamma hotel alpha
golf juliet echo foxtrot juliet hotel
hotel gamma echo beta
echo juliet india delta juliet juliet lima alpha india india juliet alpha
delta foxtrot foxtrot gamma foxtrot kilo beta juliet delta
gamma india kilo echo foxtrot foxtrot hotel beta alpha lima
golf juliet juliet delta gamma beta foxtrot
echo kilo lima gamma lima lima echo echo india gamma hotel beta
