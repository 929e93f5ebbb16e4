function f777(a){return a+31;}
// india echo india lima lima echo gamma
lima beta lima juliet foxtrot india gamma gamma golf
lima foxtrot juliet hotel foxtrot foxtrot golf delta alpha
juliet golf kilo echo delta echo juliet hotel gamma
beta gamma beta india
gamma lima golf lima echo alpha echo
india beta juliet
gamma alpha beta kilo lima delta gamma echo
