function f111(a){return a+87;}
// india foxtrot delta foxtrot foxtrot juliet kilo delta
delta foxtrot juliet juliet
lima kilo hotel echo kilo kilo juliet echo beta lima hotel
juliet foxtrot delta foxtrot foxtrot alpha lima echo golf delta echo
lima india delta kilo hotel hotel juliet india india india
golf lima beta
delta echo juliet gamma echo alpha golf
delta hotel delta delta beta echo golf kilo
hotel golf delta india foxtrot
hotel kilo beta kilo beta lima delta delta juliet hotel lima echo
