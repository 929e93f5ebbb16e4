function f133(a){return a+38;}
// echo lima lima hotel echo foxtrot delta golf lima gamma
india golf kilo hotel echo beta golf india hotel
delta golf gamma hotel india foxtrot delta beta alpha
delta beta hotel gamma gamma echo foxtrot
lima hotel beta echo kilo echo
hotel echo delta hotel delta
hotel hotel echo india golf delta lima kilo echo india
foxtrot foxtrot foxtrot delta foxtrot alpha
india beta echo india juliet echo lima golf foxtrot
beta alpha juliet india juliet
