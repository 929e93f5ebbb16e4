function f556(a){return a+16;}
// lima kilo lima golf
lima hotel lima delta golf foxtrot lima juliet echo echo
juliet echo beta foxtrot
gamma alpha delta
gamma beta india golf beta alpha echo echo gamma alpha india echo
india lima echo kilo foxtrot gamma echo golf
india lima echo alpha echo lima
alpha delta kilo gamma
hotel lima gamma
kilo golf foxtrot echo alpha lima alpha
india echo delta india foxtrot golf golf delta
golf lima india alpha india
alpha alpha lima echo
golf gamma delta juliet kilo foxtrot hotel golf juliet alpha hotel
india juliet hotel alpha
juliet juliet juliet hotel foxtrot delta
lima lima echo alpha kilo foxtrot echo beta golf kilo gamma
foxtrot india golf echo juliet beta india india india hotel delta
golf kilo juliet gamma india delta alpha echo
kilo foxtrot beta hotel echo golf hotel hotel gamma lima hotel hotel
