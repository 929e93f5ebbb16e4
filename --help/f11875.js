function f783(a){return a+58;}
// lima golf echo kilo lima beta india delta delta golf lima golf
foxtrot gamma juliet beta beta golf golf juliet juliet juliet alpha gamma
india lima foxtrot hotel echo hotel lima india juliet hotel lima
gamma kilo kilo juliet beta
gamma lima india echo echo foxtrot
delta delta echo hotel india
