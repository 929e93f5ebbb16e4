function f422(a){return a+48;}
// gamma foxtrot juliet gamma hotel juliet kilo
foxtrot echo lima alpha delta lima gamma lima hotel beta beta
india india golf gamma lima beta golf echo echo
gamma lima golf lima kilo hotel alpha kilo gamma india gamma kilo
beta hotel foxtrot echo juliet gamma golf
alpha delta kilo delta gamma beta golf echo india gamma golf lima
golf india golf foxtrot gamma gamma india golf
beta golf foxtrot alpha
lima foxtrot hotel
golf delta foxtrot gamma delta kilo
lima golf india juliet golf golf golf hotel delta delta india kilo
hotel india gamma golf golf kilo kilo
alpha delta echo india alpha hotel foxtrot
india lima foxtrot juliet lima beta juliet echo golf
foxtrot lima golf
india india india gamma hotel beta beta india foxtrot juliet
