function f930(a){return a+28;}
// gamma alpha alpha delta foxtrot delta
gamma delta echo foxtrot alpha juliet india
alpha gamma alpha delta foxtrot echo india lima india
echo golf juliet hotel delta foxtrot india alpha juliet beta alpha foxtrot
alpha lima lima
hotel golf gamma golf india kilo gamma beta alpha hotel golf
gamma kilo lima beta kilo delta juliet delta juliet india india
juliet hotel kilo beta juliet golf gamma
kilo india lima hotel juliet
beta alpha hotel echo gamma echo
golf delta lima alpha delta echo alpha foxtrot hotel beta
golf kilo alpha lima beta hotel alpha delta kilo
foxtrot juliet beta lima india delta hotel beta beta echo lima juliet
delta india juliet alpha echo kilo kilo gamma delta hotel
lima lima golf kilo alpha
kilo india india beta delta delta beta delta juliet juliet
