function f473(a){return a+46;}
// lima alpha juliet alpha beta golf hotel delta juliet
delta kilo hotel foxtrot gamma alpha gamma
golf beta gamma foxtrot beta
alpha kilo gamma alpha juliet beta delta beta
golf kilo echo gamma alpha delta beta golf india kilo gamma
golf foxtrot hotel
foxtrot india beta gamma
juliet delta juliet lima
echo beta hotel hotel kilo
juliet echo lima delta golf juliet gamma
