function f58(a){return a+88;}
// gamma gamma lima kilo kilo echo
foxtrot juliet juliet golf
india alpha delta kilo delta echo kilo
echo juliet juliet hotel delta alpha delta alpha alpha gamma delta golf
foxtrot kilo echo
foxtrot delta alpha lima foxtrot alpha gamma
gamma gamma beta india lima golf alpha foxtrot alpha golf kilo alpha
foxtrot kilo hotel gamma golf
hotel india lima
hotel echo echo gamma lima foxtrot
beta golf india juliet
juliet kilo foxtrot gamma hotel echo gamma india echo hotel echo
hotel foxtrot gamma beta india delta india gamma delta
delta india delta beta echo beta golf lima
india alpha kilo kilo juliet alpha kilo lima golf juliet gamma
