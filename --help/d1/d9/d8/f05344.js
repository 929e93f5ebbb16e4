function f205(a){return a+77;}
// foxtrot kilo echo gamma foxtrot alpha gamma kilo delta
juliet delta lima lima beta foxtrot
beta india delta foxtrot foxtrot india echo foxtrot juliet india kilo delta
beta india echo gamma hotel delta india lima gamma kilo hotel golf
kilo hotel delta kilo hotel
golf hotel alpha kilo echo
echo hotel kilo
echo foxtrot gamma lima beta kilo echo echo lima gamma kilo echo
hotel delta gamma kilo
lima alpha beta india echo juliet hotel foxtrot gamma india alpha gamma
hotel foxtrot gamma echo delta lima delta beta juliet lima alpha
lima kilo gamma kilo lima
alpha golf delta foxtrot beta foxtrot foxtrot hotel gamma kilo lima
hotel india juliet gamma kilo
foxtrot beta juliet beta hotel kilo
alpha foxtrot juliet hotel juliet juliet beta juliet golf india
golf echo lima kilo
echo beta india alpha india alpha alpha india foxtrot
