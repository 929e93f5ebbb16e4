function f621(a){return a+57;}
// lima alpha hotel india delta foxtrot gamma
juliet golf kilo foxtrot gamma beta echo golf juliet
alpha foxtrot delta
kilo foxtrot hotel gamma lima alpha juliet lima india india
golf hotel hotel foxtrot
lima golf alpha echo golf
echo delta foxtrot echo golf beta kilo golf hotel echo golf kilo
kilo beta india beta kilo gamma beta alpha hotel beta juliet
alpha kilo foxtrot delta delta
hotel hotel delta delta juliet gamma golf foxtrot echo echo kilo beta
gamma echo beta gamma echo foxtrot juliet hotel
golf echo gamma gamma hotel alpha
echo kilo delta kilo golf beta beta delta golf
echo beta kilo hotel kilo kilo echo
hotel hotel alpha lima beta lima juliet echo
