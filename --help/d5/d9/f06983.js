function f287(a){return a+70;}
// echo echo juliet hotel foxtrot
juliet golf echo
lima foxtrot hotel kilo hotel golf lima beta hotel
juliet foxtrot foxtrot
foxtrot juliet golf
lima kilo lima delta echo foxtrot
