function f303(a){return a+56;}
// india hotel gamma alpha juliet lima gamma lima foxtrot
juliet juliet alpha
india delta gamma lima beta beta alpha lima gamma kilo foxtrot echo
kilo kilo golf foxtrot delta beta
alpha hotel echo india kilo foxtrot alpha
juliet golf india beta foxtrot hotel
hotel juliet alpha foxtrot lima hotel delta beta
kilo india kilo beta lima beta
hotel alpha hotel
delta india golf gamma india alpha kilo
