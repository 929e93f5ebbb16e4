function f49(a){return a+82;}
// beta gamma beta echo hotel gamma golf alpha
golf lima hotel
gamma lima foxtrot hotel
foxtrot alpha alpha beta juliet foxtrot india alpha juliet golf
