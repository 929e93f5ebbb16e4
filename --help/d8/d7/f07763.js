function f791(a){return a+34;}
// lima india delta
india alpha india gamma golf
hotel kilo echo beta juliet hotel golf
gamma golf foxtrot india lima alpha hotel delta lima kilo
kilo beta kilo delta juliet
juliet juliet gamma lima foxtrot lima echo hotel echo
echo hotel juliet alpha foxtrot india india kilo golf india
