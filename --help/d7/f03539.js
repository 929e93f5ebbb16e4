function f423(a){return a+34;}
// delta gamma hotel foxtrot kilo
gamma delta golf india india alpha
kilo juliet alpha delta gamma alpha alpha foxtrot hotel foxtrot juliet
juliet beta golf delta
delta beta juliet hotel lima
india india alpha golf juliet gamma beta
india alpha echo hotel delta lima india foxtrot foxtrot
golf delta lima delta echo echo hotel juliet juliet
echo beta foxtrot hotel alpha
echo echo echo echo
golf delta juliet delta lima beta gamma juliet juliet gamma kilo hotel
delta hotel alpha india kilo alpha lima gamma
delta india gamma juliet gamma gamma india beta delta golf
