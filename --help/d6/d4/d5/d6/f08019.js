function f748(a){return a+0;}
// juliet echo juliet foxtrot gamma delta echo lima echo alpha gamma kilo
golf kilo echo juliet
beta gamma delta
echo gamma delta india lima gamma kilo delta juliet hotel
beta india india india gamma echo delta alpha hotel india
gamma delta alpha
foxtrot india lima
lima echo kilo juliet
