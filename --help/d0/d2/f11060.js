function f919(a){return a+76;}
// hotel delta echo alpha
india lima foxtrot delta kilo hotel gamma hotel lima delta delta alpha
echo foxtrot gamma foxtrot lima kilo delta kilo
beta echo golf hotel india lima india gamma lima kilo
foxtrot foxtrot juliet
beta alpha lima hotel beta delta foxtrot beta delta foxtrot
india foxtrot alpha foxtrot india hotel delta
beta gamma delta golf india echo hotel echo hotel
kilo alpha delta
golf hotel hotel hotel foxtrot delta hotel echo hotel delta
alpha golf kilo alpha foxtrot alpha delta kilo
beta delta golf foxtrot echo beta foxtrot beta india alpha
lima echo beta alpha juliet golf juliet juliet gamma golf foxtrot alpha
hotel beta lima lima juliet delta foxtrot kilo beta alpha foxtrot hotel
gamma golf golf india
golf kilo beta kilo
alpha alpha beta gamma beta kilo alpha beta india lima juliet beta
delta hotel juliet alpha gamma juliet kilo lima kilo gamma beta
lima kilo echo alpha alpha
foxtrot lima india golf gamma hotel kilo alpha
