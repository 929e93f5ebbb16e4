function f86(a){return a+17;}
// juliet alpha golf lima hotel foxtrot beta delta kilo beta delta
india hotel golf gamma kilo india
beta gamma hotel golf alpha india foxtrot foxtrot foxtrot golf golf gamma
golf india india alpha
lima lima lima foxtrot echo delta foxtrot hotel hotel alpha beta foxtrot
echo echo kilo lima foxtrot golf alpha kilo beta golf hotel
foxtrot echo juliet kilo delta alpha lima kilo echo
beta golf juliet juliet kilo delta gamma
foxtrot golf hotel delta alpha foxtrot india
echo gamma gamma echo alpha kilo juliet foxtrot hotel delta
golf lima india foxtrot lima gamma delta juliet echo juliet foxtrot
echo kilo gamma lima kilo echo hotel echo hotel
hotel lima alpha
juliet kilo juliet alpha delta echo juliet beta echo delta echo india
india lima hotel hotel foxtrot foxtrot alpha kilo hotel kilo
