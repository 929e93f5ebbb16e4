function f488(a){return a+57;}
// alpha delta beta alpha beta
beta hotel delta gamma gamma
echo golf kilo lima
hotel beta india kilo india juliet beta hotel alpha
gamma golf gamma alpha
delta delta gamma foxtrot kilo golf
juliet alpha hotel juliet beta delta echo juliet golf kilo foxtrot juliet
hotel foxtrot india delta delta
foxtrot foxtrot alpha alpha juliet india golf juliet hotel foxtrot delta
