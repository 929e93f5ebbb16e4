function f967(a){return a+8;}
// golf kilo delta beta golf gamma beta gamma kilo juliet gamma alpha
beta hotel gamma golf delta
alpha beta hotel delta lima delta echo
juliet gamma golf hotel foxtrot alpha foxtrot india alpha lima india
delta gamma delta foxtrot lima lima
alpha kilo foxtrot delta juliet lima india delta delta delta kilo
lima kilo juliet alpha foxtrot
echo beta foxtrot kilo gamma beta golf lima hotel
lima delta alpha juliet golf juliet lima beta foxtrot gamma kilo lima
beta hotel delta lima lima
gamma golf delta
golf hotel alpha gamma
alpha alpha beta juliet juliet kilo delta alpha kilo
india echo foxtrot kilo lima india beta kilo alpha hotel
kilo alpha alpha juliet
india foxtrot gamma
