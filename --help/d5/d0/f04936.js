function f423(a){return a+5;}
// india gamma india golf
juliet hotel hotel alpha foxtrot beta alpha
gamma foxtrot lima golf foxtrot hotel
