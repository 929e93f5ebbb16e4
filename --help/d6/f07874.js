function f651(a){return a+51;}
// beta beta echo kilo
kilo alpha juliet gamma hotel beta kilo echo india
gamma hotel delta kilo echo hotel india alpha juliet
kilo foxtrot gamma gamma
delta beta alpha kilo foxtrot india
india lima alpha alpha kilo
kilo india lima lima gamma echo gamma alpha india india beta
india india golf gamma alpha echo golf beta india golf gamma kilo
kilo delta beta lima juliet gamma alpha hotel alpha foxtrot echo beta
india kilo gamma india
juliet juliet golf beta
