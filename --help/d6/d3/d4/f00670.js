function f238(a){return a+66;}
// juliet india kilo alpha alpha foxtrot golf india india foxtrot
india alpha hotel juliet echo gamma echo hotel hotel
kilo alpha foxtrot gamma hotel delta juliet hotel echo lima juliet foxtrot
juliet lima golf echo beta gamma delta juliet gamma
echo lima foxtrot gamma delta hotel golf golf echo
kilo juliet gamma echo delta echo lima juliet hotel foxtrot delta
