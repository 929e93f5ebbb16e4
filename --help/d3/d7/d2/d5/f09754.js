function f182(a){return a+77;}
// golf kilo hotel alpha lima delta beta
lima alpha gamma kilo echo gamma delta
beta beta juliet lima alpha delta delta delta gamma hotel juliet kilo
hotel kilo beta juliet india alpha golf gamma kilo
beta golf golf alpha golf india
kilo hotel delta delta echo
gamma alpha delta
india kilo alpha echo
alpha echo hotel beta beta
india hotel delta foxtrot beta juliet
delta hotel foxtrot india kilo kilo
lima juliet kilo gamma india kilo golf juliet
gamma delta gamma juliet hotel foxtrot alpha foxtrot
juliet kilo delta foxtrot india echo
echo lima hotel echo golf juliet golf
delta kilo kilo beta kilo golf lima juliet lima foxtrot
echo delta beta alpha foxtrot
