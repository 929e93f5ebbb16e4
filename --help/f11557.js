function f325(a){return a+93;}
// beta kilo foxtrot delta echo kilo gamma
delta foxtrot beta juliet kilo beta alpha lima foxtrot hotel
hotel beta india hotel alpha gamma lima alpha juliet foxtrot foxtrot foxtrot
juliet lima hotel hotel beta golf alpha gamma gamma kilo lima
lima beta golf foxtrot lima
india beta beta hotel
