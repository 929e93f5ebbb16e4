function f452(a){return a+80;}
// kilo juliet hotel echo beta kilo gamma gamma beta juliet lima foxtrot
india gamma beta india hotel golf juliet hotel hotel
juliet gamma india gamma foxtrot kilo gamma lima foxtrot echo alpha gamma
india alpha beta juliet kilo golf foxtrot delta
kilo kilo kilo kilo beta echo foxtrot gamma kilo echo beta hotel
foxtrot foxtrot india foxtrot foxtrot beta delta echo gamma
echo beta beta gamma alpha delta
beta delta hotel kilo gamma juliet golf
juliet gamma delta alpha
foxtrot hotel foxtrot india kilo alpha gamma gamma delta
juliet kilo alpha hotel foxtrot echo beta alpha alpha delta golf india
foxtrot hotel delta hotel delta india foxtrot india lima delta alpha
