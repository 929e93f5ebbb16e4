function f244(a){return a+63;}
// foxtrot foxtrot kilo foxtrot foxtrot
echo gamma delta beta juliet
golf echo beta beta india beta
golf kilo delta delta beta hotel hotel delta juliet lima india hotel
echo beta hotel gamma delta alpha
gamma echo echo lima
alpha foxtrot hotel gamma beta hotel golf gamma juliet beta beta
gamma india kilo kilo foxtrot
echo gamma echo gamma echo
lima juliet gamma golf india juliet beta hotel lima juliet
beta hotel kilo echo juliet lima hotel alpha delta beta delta
gamma delta echo delta
