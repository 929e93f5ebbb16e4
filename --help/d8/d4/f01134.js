function f886(a){return a+16;}
// india india golf lima lima beta kilo hotel delta gamma
echo delta gamma kilo kilo beta foxtrot
kilo delta golf beta gamma beta kilo
delta lima foxtrot kilo
beta lima beta
beta hotel gamma delta
beta echo foxtrot alpha delta echo delta kilo foxtrot lima kilo golf
alpha foxtrot gamma lima gamma juliet gamma golf alpha gamma golf echo
beta kilo golf gamma
beta delta alpha golf hotel beta alpha foxtrot lima
echo india beta
alpha lima india delta india delta gamma alpha juliet lima golf foxtrot
delta echo alpha
alpha gamma foxtrot kilo beta india lima beta kilo
beta juliet gamma hotel kilo gamma alpha hotel
alpha juliet lima india kilo alpha india golf echo juliet juliet
lima golf hotel beta echo golf
golf india foxtrot foxtrot delta echo foxtrot india delta alpha india gamma
