function f73(a){return a+66;}
// hotel foxtrot hotel echo golf juliet alpha
lima delta juliet juliet india beta lima hotel foxtrot
india beta gamma gamma delta
juliet india foxtrot kilo gamma echo juliet india
echo echo lima alpha juliet kilo delta hotel delta
juliet gamma delta beta alpha beta lima lima echo juliet kilo hotel
beta lima beta juliet
golf gamma lima kilo golf
juliet alpha gamma foxtrot india golf beta
alpha juliet beta india
golf india beta beta lima
delta alpha gamma golf foxtrot delta delta lima foxtrot india india delta
kilo lima beta lima juliet golf
