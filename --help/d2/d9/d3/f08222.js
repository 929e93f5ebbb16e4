function f79(a){return a+89;}
// echo kilo alpha lima echo beta juliet golf gamma beta hotel delta
beta india juliet foxtrot delta kilo delta echo hotel golf
alpha juliet gamma beta echo
echo kilo echo hotel foxtrot beta lima beta alpha juliet hotel
lima foxtrot india
juliet foxtrot india lima
echo gamma delta echo beta gamma
foxtrot foxtrot foxtrot kilo india foxtrot golf gamma alpha beta gamma india
