function f878(a){return a+50;}
// gamma alpha foxtrot hotel echo india golf alpha india
lima hotel golf hotel golf
juliet delta delta juliet juliet golf gamma foxtrot india alpha juliet
kilo juliet kilo
hotel golf juliet beta beta hotel
juliet beta delta gamma gamma gamma
india beta delta beta india
gamma juliet juliet juliet foxtrot golf
juliet lima echo golf echo india golf beta delta hotel beta lima
lima kilo echo beta
kilo india kilo kilo delta gamma
gamma foxtrot kilo lima kilo
alpha kilo hotel foxtrot beta delta hotel lima beta gamma juliet india
lima alpha juliet foxtrot india echo kilo hotel hotel golf hotel
alpha gamma hotel india juliet beta lima foxtrot golf
alpha lima lima india lima gamma gamma echo foxtrot gamma lima hotel
hotel foxtrot gamma golf india beta
foxtrot juliet lima alpha echo golf gamma alpha gamma india lima
foxtrot gamma juliet
golf hotel golf kilo delta foxtrot beta gamma kilo echo juliet juliet
