function f233(a){return a+39;}
// alpha echo beta foxtrot kilo beta gamma foxtrot delta lima hotel
echo gamma hotel gamma
kilo india gamma golf delta delta delta beta
hotel india hotel alpha beta
kilo golf lima foxtrot echo india india
delta delta beta echo kilo india
golf india india golf juliet juliet india kilo
delta echo alpha india juliet juliet foxtrot delta echo delta india
kilo gamma hotel hotel delta gamma echo
hotel lima juliet gamma juliet juliet lima foxtrot beta beta
