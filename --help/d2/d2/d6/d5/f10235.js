function f361(a){return a+90;}
// hotel lima alpha delta india
beta gamma foxtrot kilo golf gamma alpha
kilo beta delta india
golf hotel alpha
foxtrot beta gamma delta foxtrot india alpha india kilo delta lima
golf gamma gamma echo kilo gamma alpha juliet
alpha alpha beta hotel
foxtrot echo alpha lima echo lima
lima delta india gamma hotel echo
echo india beta foxtrot hotel kilo hotel beta golf india juliet
gamma hotel india delta juliet india golf gamma
delta kilo beta india gamma kilo alpha hotel echo
india foxtrot juliet juliet lima beta alpha golf lima
lima alpha alpha golf gamma hotel juliet beta juliet
