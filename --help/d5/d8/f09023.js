function f735(a){return a+22;}
// india hotel gamma juliet alpha hotel beta echo hotel kilo juliet
delta hotel india foxtrot alpha delta gamma golf lima lima alpha
lima delta india alpha echo kilo delta lima beta delta
foxtrot echo gamma golf foxtrot alpha
foxtrot delta juliet india foxtrot golf golf
golf kilo echo gamma india
beta kilo golf juliet foxtrot delta india delta
golf foxtrot beta hotel
lima golf hotel alpha beta beta
hotel alpha hotel echo india gamma echo
delta delta beta
kilo alpha gamma delta
hotel delta lima beta foxtrot gamma juliet beta
