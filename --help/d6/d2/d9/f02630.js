function f877(a){return a+51;}
// kilo kilo juliet alpha beta alpha gamma lima echo golf beta
golf golf india gamma beta india golf alpha delta hotel india hotel
foxtrot echo golf
alpha alpha juliet hotel
golf beta echo juliet hotel hotel delta alpha alpha
foxtrot india india india golf lima gamma echo delta gamma
delta gamma alpha golf
gamma delta echo kilo kilo gamma alpha juliet echo juliet
delta golf lima india alpha alpha kilo
juliet india lima echo lima beta echo lima kilo foxtrot alpha
golf golf golf lima india
