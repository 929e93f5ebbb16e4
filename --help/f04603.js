function f653(a){return a+80;}
// gamma foxtrot echo foxtrot foxtrot kilo kilo beta
kilo hotel golf lima golf delta echo golf echo
lima foxtrot gamma kilo delta golf kilo beta lima gamma gamma
alpha foxtrot india alpha foxtrot gamma kilo kilo gamma gamma
foxtrot beta hotel alpha delta hotel gamma
kilo juliet gamma golf
gamma alpha golf echo juliet india beta gamma foxtrot lima golf
lima golf india
india hotel gamma beta foxtrot juliet india
golf gamma hotel gamma alpha hotel
lima juliet india echo india
