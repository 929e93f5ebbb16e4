function f269(a){return a+82;}
// echo beta hotel beta gamma lima gamma hotel india kilo delta
foxtrot india golf india beta lima
beta gamma kilo echo
kilo juliet gamma golf golf gamma beta beta delta beta
alpha lima india hotel beta delta foxtrot
lima kilo india gamma india juliet lima golf lima alpha
juliet juliet juliet juliet echo foxtrot foxtrot india india beta lima echo
gamma gamma kilo hotel
golf foxtrot india delta delta gamma alpha lima delta gamma india
beta hotel lima
hotel india alpha
