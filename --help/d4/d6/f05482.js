function f100(a){return a+68;}
// echo india juliet echo
beta echo beta golf gamma delta hotel foxtrot
alpha juliet juliet foxtrot
echo lima beta echo india delta beta gamma golf
india lima india juliet
juliet india gamma beta delta golf kilo golf india foxtrot gamma
india golf foxtrot echo alpha india golf gamma echo
juliet india golf delta hotel
india lima kilo delta beta
golf hotel india hotel delta hotel gamma juliet
