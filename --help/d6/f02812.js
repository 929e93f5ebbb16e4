function f519(a){return a+5;}
// delta kilo gamma gamma beta golf beta lima hotel
gamma juliet india delta india lima hotel lima lima
golf lima beta hotel lima kilo india gamma india echo beta kilo
delta echo gamma alpha lima delta
hotel india golf golf delta alpha lima golf beta juliet hotel
juliet golf lima india india delta juliet gamma alpha india lima alpha
