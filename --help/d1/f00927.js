function f415(a){return a+53;}
// india india foxtrot foxtrot lima gamma beta india hotel delta golf
echo kilo gamma
alpha gamma beta alpha juliet foxtrot gamma
kilo gamma juliet india beta
beta india golf echo delta golf india india golf golf
hotel juliet hotel hotel foxtrot india delta echo gamma gamma lima beta
kilo lima gamma gamma gamma alpha
foxtrot juliet kilo india foxtrot kilo juliet juliet
