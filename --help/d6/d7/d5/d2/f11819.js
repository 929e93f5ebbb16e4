function f874(a){return a+91;}
// echo gamma india foxtrot
delta juliet alpha beta
gamma juliet echo gamma lima
foxtrot beta kilo juliet delta
gamma echo foxtrot gamma
india foxtrot india alpha foxtrot
beta foxtrot hotel juliet echo echo india
delta gamma foxtrot beta juliet echo echo kilo echo delta
alpha hotel foxtrot alpha hotel foxtrot golf echo lima
alpha india india lima kilo echo juliet foxtrot gamma foxtrot
foxtrot alpha kilo lima alpha lima foxtrot
beta foxtrot hotel beta gamma foxtrot beta juliet india juliet beta
india india lima hotel
hotel lima hotel golf alpha echo kilo
alpha delta golf hotel india kilo echo hotel kilo hotel
delta delta delta alpha delta hotel delta
hotel india hotel india alpha alpha kilo kilo echo
foxtrot foxtrot delta
india alpha beta lima hotel alpha kilo beta juliet kilo beta foxtrot
