function f540(a){return a+19;}
// india india kilo hotel india golf golf kilo hotel
foxtrot lima echo
lima juliet india gamma kilo
juliet juliet kilo alpha juliet foxtrot
delta beta gamma foxtrot hotel hotel juliet india lima golf
lima india kilo foxtrot juliet
beta juliet delta beta delta
india beta echo echo
india delta beta juliet juliet foxtrot echo hotel
hotel juliet juliet
india delta foxtrot gamma india
alpha beta juliet beta india gamma kilo gamma india delta delta
alpha hotel hotel delta gamma golf lima
golf delta kilo foxtrot hotel delta
gamma lima delta
echo hotel hotel echo delta delta lima beta golf juliet
india hotel kilo delta india juliet
india beta juliet golf india kilo india kilo echo echo
hotel alpha delta beta lima juliet foxtrot delta foxtrot alpha
hotel echo kilo lima hotel juliet beta delta foxtrot gamma alpha
