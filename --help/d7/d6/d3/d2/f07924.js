function f350(a){return a+54;}
// foxtrot foxtrot beta lima alpha foxtrot hotel beta
india juliet juliet lima alpha gamma beta alpha india india juliet
golf kilo foxtrot
delta juliet echo hotel foxtrot foxtrot india juliet beta
alpha alpha kilo echo lima
hotel beta echo hotel delta golf juliet gamma
foxtrot beta echo lima delta alpha beta foxtrot beta gamma
delta alpha alpha
foxtrot golf hotel gamma golf lima alpha hotel juliet hotel alpha foxtrot
echo foxtrot beta
delta echo echo lima
echo india juliet alpha lima foxtrot india juliet beta beta foxtrot alpha
foxtrot delta echo india
alpha delta india
foxtrot india gamma
foxtrot gamma lima gamma india hotel echo echo alpha
gamma kilo juliet golf kilo india
