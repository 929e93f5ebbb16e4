function f820(a){return a+53;}
// golf juliet gamma delta beta delta india hotel kilo
lima alpha delta echo india echo echo golf gamma kilo echo juliet
kilo hotel hotel gamma juliet india india juliet alpha
echo lima juliet golf juliet foxtrot beta kilo delta golf gamma foxtrot
kilo echo beta
kilo golf foxtrot india india
echo india gamma echo india foxtrot
india echo echo alpha alpha alpha alpha beta lima
golf kilo gamma hotel delta foxtrot
gamma golf delta gamma lima golf echo alpha
india hotel kilo beta gamma echo lima juliet
india golf echo alpha beta beta echo hotel
lima juliet kilo gamma foxtrot golf alpha kilo delta foxtrot delta
beta juliet lima hotel delta golf delta echo beta beta golf gamma
golf foxtrot lima india india juliet
beta gamma echo delta beta
hotel india hotel hotel hotel delta lima india
india juliet beta juliet
