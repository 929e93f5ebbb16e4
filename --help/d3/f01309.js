function f971(a){return a+32;}
// india hotel lima india
gamma foxtrot lima kilo beta
delta lima kilo juliet kilo lima hotel alpha lima alpha golf
india echo kilo delta echo golf echo
echo lima gamma echo kilo alpha india echo hotel foxtrot
echo golf beta foxtrot india hotel lima echo alpha india echo alpha
lima alpha echo hotel delta delta
golf beta lima alpha kilo lima
juliet india kilo hotel golf juliet echo beta juliet hotel alpha
golf lima echo india kilo hotel hotel
gamma beta beta hotel alpha gamma
hotel foxtrot delta
beta juliet india foxtrot delta beta india gamma
alpha delta hotel juliet hotel foxtrot alpha kilo
