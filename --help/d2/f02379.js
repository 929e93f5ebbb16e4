function f369(a){return a+50;}
// golf foxtrot beta foxtrot juliet beta kilo
golf juliet juliet beta foxtrot
gamma beta gamma echo
gamma delta echo foxtrot gamma juliet delta kilo gamma gamma beta
lima alpha alpha
echo india juliet beta
golf golf delta echo lima echo india india echo kilo
golf hotel gamma kilo foxtrot gamma delta alpha alpha
kilo gamma delta lima golf beta
foxtrot india gamma alpha alpha lima alpha india alpha
beta foxtrot foxtrot lima beta beta lima
delta echo india golf beta alpha lima
beta kilo lima juliet kilo delta delta lima
gamma gamma gamma
golf hotel kilo lima echo foxtrot delta foxtrot echo
lima lima beta beta hotel
juliet lima india alpha juliet alpha echo delta foxtrot beta
beta echo kilo
juliet golf golf echo lima hotel alpha foxtrot gamma
